local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s003_t2.jpg","chara/qk_03ea_up.png","chara/qk_03_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('……なんてね。笑ってもいいよ。');","KWA();","NAM('オルラヴィン');","MES('僕はもう、名前のために笑ったりはしないか\nら。');","KWA();","EEN('label25');"] ]]
function story_1100070010()
	setupResource(a)
	startScript(b)
end
story_1100070010()
