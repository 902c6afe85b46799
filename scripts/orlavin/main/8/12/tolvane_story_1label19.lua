local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s172_t4.jpg","chara/qk_03ac_up.png","chara/qk_03_f1a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAMEさん、手を！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい！');","KWA();","NAM('$OWNER');","NAR('馬にまたがったあの人の手をつかむと、私の\n体はふわりと鞍の上へ引き上げられた。');","KWA();","EEN('label20');"] ]]
function story_1100080012()
	setupResource(a)
	startScript(b)
end
story_1100080012()
