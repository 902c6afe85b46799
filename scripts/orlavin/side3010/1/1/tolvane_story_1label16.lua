local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('よかった。その顔が見たかったんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私にも、手伝わせてください。水やりくらい\nなら、できますから。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは嬉しそうに、じょうろを\n私に手渡した。');","KWA();","NAM('オルラヴィン');","MES('じゃあ、根元にそっとね。葉っぱにかけすぎ\nないように。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。');","KWA();","EEN('label17');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
