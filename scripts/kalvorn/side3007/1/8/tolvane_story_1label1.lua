local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('やっぱり、私も持ちます。一人で四つは重い\nですよ。');","KWA();","NAM('$OWNER');","NAR('並木道の半ばで、私は前に回り込んだ。');","KWA();","NAM('$OWNER');","NAR('袋の持ち手が、カルヴォルンさんの指に食い\n込んでいるのが見えたから。');","KWA();","EEN('label2');"] ]]
function story_3300700010008()
	setupResource(a)
	startScript(b)
end
story_3300700010008()
