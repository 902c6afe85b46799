local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g68_s004_t1.jpg","chara/qk_d_vundrash_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","FIN('0','0','0');","NAM('オルラヴィン');","MES('僕が生まれたのは、ヴンドラシュという小さ\nな家だった。');","KWA();","NAM('オルラヴィン');","MES('のどかな家でね。庭を駆け回ったり木に登っ\nたりして、毎日泥だらけで叱られていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさんにも、そんな頃があったん\nですね。');","KWA();","EEN('label6');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()
