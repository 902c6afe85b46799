local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s006_t1.jpg","chara/qk_d_man3_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('$OWNER');","NAR('「榊なら今日は休みだよ。風邪をひいて、熱\nが出たんだってさ」');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そうなんですか……。お大事にとお伝えくだ\nさい。');","KWA();","EEN('label7');"] ]]
function story_1100010011()
	setupResource(a)
	startScript(b)
end
story_1100010011()
