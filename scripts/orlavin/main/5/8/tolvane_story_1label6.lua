local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_tel_05ba_f4.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('榊さん……！');","KWA();","NAM('$OWNER');","NAR('その声を聞いたとたん、張りつめていたもの\nが一気にゆるんだ。');","KWA();","EEN('label7');"] ]]
function story_1100050008()
	setupResource(a)
	startScript(b)
end
story_1100050008()
