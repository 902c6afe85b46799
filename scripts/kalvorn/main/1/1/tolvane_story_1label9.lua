local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('困るって……私がどこにいようと、私の自由\nじゃないですか。');","KWA();","NAM('カルヴォルン');","MES('自由にはさせん。家主はお前でも、この本陣\nを預かるのは俺だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(結局、この人が全部仕切るんじゃ……)');","KWA();","EEN('label10');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
