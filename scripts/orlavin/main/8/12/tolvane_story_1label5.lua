local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s172_t4.jpg","chara/qk_03ac_lg_m.png","chara/qk_03_f7a_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('家を立て直しに。そして、この国を守りに来\nたんだ。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは刀を抜くと、私を背にか\nばうように立ちはだかった。');","KWA();","EEN('label6');"] ]]
function story_1100080012()
	setupResource(a)
	startScript(b)
end
story_1100080012()
