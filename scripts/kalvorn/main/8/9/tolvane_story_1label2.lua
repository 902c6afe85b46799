local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t3.jpg","chara/qk_01ad_sup.png","chara/qk_01_f4a_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('動くな。……軍師殿に、この板で知らせる。\n持たされておったのが幸いだ。');","KWA();","NAM('$OWNER');","NAR('暗闇の中に、携帯電話の小さな光がぽうっと\n灯った。');","KWA();","EEN('label3');"] ]]
function story_1100080009()
	setupResource(a)
	startScript(b)
end
story_1100080009()
