local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01c_sup.png","chara/qk_01_f10_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('身を屈めたカルヴォルンさんが、私の耳元に\n顔を寄せた。');","KWA();","NAM('カルヴォルン');","MES('動くな。よく聞け。');","KWA();","EEN('label14');"] ]]
function story_3300600020004()
	setupResource(a)
	startScript(b)
end
story_3300600020004()
