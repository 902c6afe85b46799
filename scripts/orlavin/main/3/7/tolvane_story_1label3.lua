local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s050_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('でも、おかげで落ち着いたよ。君がいてくれ\nてよかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そんなにまっすぐお礼を言われると、こっ\nちが照れる)');","KWA();","NAM('オルラヴィン');","MES('さて、皆はどこかな。蓮司は、奥の席だって\n言っていたけど。');","KWA();","NAM('オルラヴィン');","MES('……あ、いた。あそこだよ。');","KWA();","EEN('label4');"] ]]
function story_1100030007()
	setupResource(a)
	startScript(b)
end
story_1100030007()
