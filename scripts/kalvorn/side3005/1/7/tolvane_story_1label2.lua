local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('皆に言っておく。ゆうべ家主の菓子を食うた\nが、ひどい味であった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(い、言った！\u3000みんなの前で……！)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(確かに失敗作だったけど、わざわざ言わな\nくても……)');","KWA();","IFA('1','1','1');","IFN('言い返す','素直に謝る','小さく抗議する');","IFT('label3','label5','label7');","IFS();","EEN('NULL');"] ]]
function story_3300500010007()
	setupResource(a)
	startScript(b)
end
story_3300500010007()
