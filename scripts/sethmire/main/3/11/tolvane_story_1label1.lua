local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t3.jpg","chara/qk_03ca_up.png","chara/qk_03_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('送ってくれた人って……？');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは、ビルの前の通りに目を\nやった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('まさか、榊さんですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それとも、カルヴォルンさんたちの誰か……\nじゃないですよね。');","KWA();","EEN('label2');"] ]]
function story_1100030011()
	setupResource(a)
	startScript(b)
end
story_1100030011()
