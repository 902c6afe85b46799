local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('上ばかり見て歩くな。危なっかしい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ご、ごめんなさい。桜がきれいで、つい。');","KWA();","NAM('カルヴォルン');","MES('……ならば、こうしておけ。');","KWA();","NAM('$OWNER');","NAR('大きな手が、私の手をそっと包み込んだ。');","KWA();","EEN('label7');"] ]]
function story_3300700010005()
	setupResource(a)
	startScript(b)
end
story_3300700010005()
