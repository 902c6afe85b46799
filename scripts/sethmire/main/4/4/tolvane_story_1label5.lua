local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_02ba_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('き、気持ち悪い！？\u3000俺がか！？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('留守中に女の人の部屋に入って、ベッドで寝\nるなんて。この時代でも大問題です。');","KWA();","NAM('セスマイア');","MES('そ、そうなのか……。');","KWA();","EEN('label6');"] ]]
function story_1100040004()
	setupResource(a)
	startScript(b)
end
story_1100040004()
