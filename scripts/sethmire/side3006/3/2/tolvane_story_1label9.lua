local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s052_t1.jpg","chara/qk_02c_sup.png","chara/qk_02_f6_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさんたちには、こんな話、し\nないんだろうな)');","KWA();","NAM('セスマイア');","MES('……あ、今の話、ほかのやつらには内緒な。');","KWA();","NAM('$OWNER');","NAR('照れくさそうに笑う横顔を、西日が赤く染め\nていた。');","KWA();","EEN('label10');"] ]]
function story_3300600030002()
	setupResource(a)
	startScript(b)
end
story_3300600030002()
