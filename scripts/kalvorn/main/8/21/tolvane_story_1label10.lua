local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct92.jpg","chara/qk_02ac_lg_m.png","chara/qk_02_f1a_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('続いて、もう一頭の馬が追いついてきた。');","KWA();","NAM('セスマイア');","MES('大将！\u3000家主さん！');","KWA();","NAM('$OWNER');","NAR('手綱を握っているのは、セスマイアさん。');","KWA();","NAM('$OWNER');","NAR('その後ろには、もう一人、しっかりとしがみ\nつく人影がある。');","KWA();","EEN('label11');"] ]]
function story_1100080021()
	setupResource(a)
	startScript(b)
end
story_1100080021()
