local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t4.jpg","chara/qk_03c_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ごめんね、君の部屋を通らせてもらうよ。こ\nこからが、いちばんよく見えるんだ。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは窓の前に立つと、ベラン\nダへ続く戸を開けた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ベランダ、ですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(何が見えるんだろう)');","KWA();","EEN('label3');"] ]]
function story_3300600030002()
	setupResource(a)
	startScript(b)
end
story_3300600030002()
