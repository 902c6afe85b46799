local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t5.jpg","chara/qk_03c_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('行こう、$FIRSTNAME。何が待っているのか、僕\nも知らないんだ。');","KWA();","NAM('$OWNER');","NAR('手を引かれて門をくぐり、私はおそるおそる\n玄関の扉を開けた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(いったい、中はどうなって……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ただいま帰りました。');","KWA();","EEN('label8');"] ]]
function story_3300600020002()
	setupResource(a)
	startScript(b)
end
story_3300600020002()
