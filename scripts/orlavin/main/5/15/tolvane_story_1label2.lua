local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t4.jpg","chara/qk_03ba_sup.png","chara/qk_03_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('さあ、お手を。行き先は、着いてからのお楽\nしみ。');","KWA();","NAM('$OWNER');","NAR('差し出された手を、私は――');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう……)');","KWA();","IFA('1','1','1');","IFN('手を取って乗り込む','行き先を教えてほしい','黙ってうなずいて乗る');","IFT('label3','label6','label9');","IFS();","EEN('NULL');"] ]]
function story_1100050015()
	setupResource(a)
	startScript(b)
end
story_1100050015()
