local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s016_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('そういや、$FIRSTNAMEちゃんは何を買ったんだ\nよ？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('内緒です。セスマイアさんこそ。');","KWA();","NAM('セスマイア');","MES('俺も内緒だ。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは、抱えた紙袋をさっと背中\nに隠した。');","KWA();","EEN('label4');"] ]]
function story_3300600010009()
	setupResource(a)
	startScript(b)
end
story_3300600010009()
