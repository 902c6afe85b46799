local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s013_t1.jpg","chara/qk_01ca_up.png","chara/qk_01_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('あれは何だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの看板ですか？\u3000家具屋さんですね。ベッ\nドの。');","KWA();","NAM('カルヴォルン');","MES('寝台か。……決めた。俺はあれが欲しい。');","KWA();","NAM('カルヴォルン');","MES('屋根裏の布団では、どうにも足がはみ出るの\nだ。');","KWA();","NAM('カルヴォルン');","MES('茶店は後だ。行くぞ。');","KWA();","EEN('label19');"] ]]
function story_3300400010001()
	setupResource(a)
	startScript(b)
end
story_3300400010001()
