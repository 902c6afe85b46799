local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('まったく、セスマイアらしいね。$FIRSTNAME、\n恥ずかしかったら僕の後ろに隠れていいよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('大丈夫です。');","KWA();","NAM('オルラヴィン');","MES('それならよかった。ほら、カルヴォルンたち\nもいる。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんの後ろで、残る二人も手を挙\nげているのが見えた。');","KWA();","EEN('label9');"] ]]
function story_3300700020001()
	setupResource(a)
	startScript(b)
end
story_3300700020001()
