local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('仕方ねえな。腕立てが無理なら、俺が手伝っ\nてやるよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('手伝うって、どうやって……？');","KWA();","NAM('$OWNER');","NAR('セスマイアさんはにっと笑うと、私の腰に両\n手を回した。');","KWA();","EEN('label8');"] ]]
function story_3300700010001()
	setupResource(a)
	startScript(b)
end
story_3300700010001()
