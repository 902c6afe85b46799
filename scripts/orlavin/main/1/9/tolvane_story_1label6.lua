local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME、家のことは心配いらないよ。留守\nは僕たちがちゃんと守るから。');","KWA();","NAM('オルラヴィン');","MES('だから君は、自分のお務めに励んでね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。ありがとうございます。');","KWA();","EEN('label7');"] ]]
function story_1100010009()
	setupResource(a)
	startScript(b)
end
story_1100010009()
