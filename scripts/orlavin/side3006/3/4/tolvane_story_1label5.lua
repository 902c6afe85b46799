local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s054_t2.jpg","chara/qk_03c_sup.png","chara/qk_03_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAMEがくれたチョコの味を、僕は一生忘\nれない。');","KWA();","NAM('オルラヴィン');","MES('だから、今日のお返しは、これで終わりじゃ\nないよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('終わりじゃ、ない……？');","KWA();","NAM('$OWNER');","NAR('夕日の最後のひとかけらが、山の向こうに消\nえていく。');","KWA();","NAM('$OWNER');","NAR('温かな手のひらが、私の頬を包み込んだ。');","KWA();","EEN('label6');"] ]]
function story_3300600030004()
	setupResource(a)
	startScript(b)
end
story_3300600030004()
