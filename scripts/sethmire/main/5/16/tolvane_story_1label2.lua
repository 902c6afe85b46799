local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s004_t1.jpg","chara/qk_04ea_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('書物には、そうありました。四人の家臣のう\nち一人が、城を敵に売ったと。');","KWA();","EEN('label3');"] ]]
function story_1100050016()
	setupResource(a)
	startScript(b)
end
story_1100050016()
