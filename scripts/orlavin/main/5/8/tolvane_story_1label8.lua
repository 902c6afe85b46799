local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_tel_05ba_f4.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('榊');","MES('$LASTNAMEさん、昼休みに、いつものカフェで\n会えるかな。');","KWA();","NAM('$OWNER');","NAR('受話器の向こうの声は、聞いたことがないほ\nど硬かった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。必ず行きます。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100050008()
	setupResource(a)
	startScript(b)
end
story_1100050008()
