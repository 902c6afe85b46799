local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_03ea_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('さあ、髪を拭いて。風邪をひいたら大変だ。');","KWA();","NAM('オルラヴィン');","MES('夕ごはん、できているよ。今夜は二人きりな\nんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('二人きり、ですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさんたちは、屋根裏で支度を\nしてるのかな)');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100070005()
	setupResource(a)
	startScript(b)
end
story_1100070005()
