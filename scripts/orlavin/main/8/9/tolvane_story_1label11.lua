local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct187.jpg","chara/qk_03ac_lg_m.png","chara/qk_03_f4a_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('その時、雨の向こうに、こちらへ近づく人影\nが見えた。');","KWA();","NAM('オルラヴィン');","MES('$FIRSTNAMEさん……！？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('声、届いたんですね……！');","KWA();","NAM('$OWNER');","NAR('雨よけの外套をひるがえして、オルラヴィン\nさんがまっすぐに走ってくる。');","KWA();","NAM('オルラヴィン');","MES('どうして、こんなところに……！');","KWA();","NAM('$OWNER');","NAR('私は立ち上がり、差し出された腕の中へ夢中\nで飛び込んだ。');","KWA();","EEN('label12');"] ]]
function story_1100080009()
	setupResource(a)
	startScript(b)
end
story_1100080009()
