local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t4.jpg","chara/qk_04cc_up.png","chara/qk_04_f9c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('あなたなら、そうおっしゃると思いました。');","KWA();","NAM('タムリゼル');","MES('ですから、三つ目の道を探したのです。');","KWA();","EEN('label5');"] ]]
function story_1100080015()
	setupResource(a)
	startScript(b)
end
story_1100080015()
