local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('……ここに残ってください。みんながいない\nと、この家は広すぎます。');","KWA();","NAM('カルヴォルン');","MES('聞いたか、軍師殿。$FIRSTNAMEがそう申してお\nる。');","KWA();","NAM('カルヴォルン');","MES('……礼は言わぬぞ、$FIRSTNAME。もとより、こ\nこが我らの根城だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(礼は言わないって言いながら、口元が少し\nだけ笑ってる)');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100030002()
	setupResource(a)
	startScript(b)
end
story_1100030002()
