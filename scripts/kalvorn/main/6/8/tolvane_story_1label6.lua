local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('七日後の夜、道を開く。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん……。');","KWA();","NAM('カルヴォルン');","MES('縁から中心までの数歩は、俺が測る。家主の\n手を引いて立つのは、俺だ。');","KWA();","NAM('$OWNER');","NAR('そう告げるカルヴォルンさんの声は、もう揺\nれていなかった。');","KWA();","NAM('カルヴォルン');","MES('異を唱える者は、今申せ。');","KWA();","EEN('label7');"] ]]
function story_1100060008()
	setupResource(a)
	startScript(b)
end
story_1100060008()
