local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('汁物は僕が受け持ったんだ。具を切るのは、\n剣より難しいね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(だから、こんなに大きいんだ……)');","KWA();","NAM('$OWNER');","NAR('不揃いな大根を箸でつまむと、なんだか胸の\n奥が温かくなった。');","KWA();","EEN('NULL');"] ]]
function story_1100020002()
	setupResource(a)
	startScript(b)
end
story_1100020002()
