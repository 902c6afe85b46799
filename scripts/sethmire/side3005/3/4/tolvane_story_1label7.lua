local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('じゃあ君も、俺と同じで、何回も作り直して\nくれたってことか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。セスマイアさんの真似です。');","KWA();","NAM('$OWNER');","NAR('そう答えると、セスマイアさんはマカロンを\n持ったまま、しばらく黙り込んだ。');","KWA();","EEN('label8');"] ]]
function story_3300500030004()
	setupResource(a)
	startScript(b)
end
story_3300500030004()
