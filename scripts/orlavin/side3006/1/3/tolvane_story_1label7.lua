local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('よかったら、僕にも読ませてくれないかな。\n$FIRSTNAMEの書いたものを。');","KWA();","NAM('オルラヴィン');","MES('君がどんなことを書いているのか、前から知\nりたかったんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('まだ、下書きですよ？');","KWA();","EEN('label8');"] ]]
function story_3300600010003()
	setupResource(a)
	startScript(b)
end
story_3300600010003()
