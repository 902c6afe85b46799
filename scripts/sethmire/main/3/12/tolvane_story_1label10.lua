local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('わかりたくなくても、わかるんだよ。長い付\nき合いだからね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だったら、どうして……。ゆうべ、あんなに\n冷たくしたんですか？');","KWA();","NAM('榊');","MES('……あいつが泣いたのは、俺の前でだけさ。\n「$FIRSTNAMEちゃんには見せらんねえ」って。');","KWA();","NAM('榊');","MES('俺が冷たい理由は、それとは別の話なんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('別の話……？');","KWA();","EEN('label11');"] ]]
function story_1100030012()
	setupResource(a)
	startScript(b)
end
story_1100030012()
