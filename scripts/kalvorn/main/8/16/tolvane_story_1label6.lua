local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s172_t4.jpg","chara/qk_d_bushi_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('足軽');","MES('その胸の刀、見事な拵えだ。よこせ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('嫌です！\u3000これは、大切な人から預かったも\nのなんです！');","KWA();","NAM('$OWNER');","NAR('伸びてきた手を、私は必死に振り払った。');","KWA();","EEN('label7');"] ]]
function story_1100080016()
	setupResource(a)
	startScript(b)
end
story_1100080016()
