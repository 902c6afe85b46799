local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('ああ。あの時、城は敵に囲まれていた。');","KWA();","NAM('$OWNER');","NAR('そう言ったカルヴォルンさんの声は、わずか\nに低かった。');","KWA();","EEN('label3');"] ]]
function story_1100010008()
	setupResource(a)
	startScript(b)
end
story_1100010008()
