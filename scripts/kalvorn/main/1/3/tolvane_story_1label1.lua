local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('私は雑誌を受け取り、震える声で記事を読み\n上げた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('『四百年ほど前の嵐の夜、天守に雷が落ち、\n城を守る四人の家臣が姿を消した』……。');","KWA();","NAM('カルヴォルン');","MES('……我らのことだ。間違いない。');","KWA();","EEN('label2');"] ]]
function story_1100010003()
	setupResource(a)
	startScript(b)
end
story_1100010003()
