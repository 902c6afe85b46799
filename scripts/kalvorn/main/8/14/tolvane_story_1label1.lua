local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct68.jpg","chara/qk_01ad_sup.png","chara/qk_01_f4a_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('千鳥は、必ず帰る鳥だと申したであろう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(屋根裏で聞いた、あの歌)');","KWA();","NAM('$OWNER');","NAR('扇を手に舞うカルヴォルンさんの姿が、胸に\nよみがえる。');","KWA();","NAM('$OWNER');","NAR('短刀を握る手に、自然と力がこもった。');","KWA();","EEN('label2');"] ]]
function story_1100080014()
	setupResource(a)
	startScript(b)
end
story_1100080014()
