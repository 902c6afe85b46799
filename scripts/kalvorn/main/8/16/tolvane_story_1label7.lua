local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s172_t4.jpg","chara/qk_d_bushi_lg_l.png","chara/qk_d_bushi_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('足軽');","MES('この女、逆らうか！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('来ないで……！');","KWA();","NAM('$OWNER');","NAR('震える手で、私は短刀の鞘を払った。');","KWA();","NAM('$OWNER');","NAR('その時、雨音を裂いて、蹄の音が近づいてき\nた。');","KWA();","NAM('$OWNER');","NAR('一騎の武者が、まっすぐにこちらへ駆けてく\nる。');","KWA();","EEN('NULL');"] ]]
function story_1100080016()
	setupResource(a)
	startScript(b)
end
story_1100080016()
