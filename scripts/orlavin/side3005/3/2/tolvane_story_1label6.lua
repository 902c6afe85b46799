local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAMEの想いだからね。文字だけは、\n$FIRSTNAMEが自分の手で書かなくちゃ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。');","KWA();","NAM('オルラヴィン');","MES('絞り袋は、こう持って。力を入れすぎないよ\nうにね。');","KWA();","NAM('オルラヴィン');","MES('そう、ゆっくり。上手だよ。');","KWA();","EEN('label7');"] ]]
function story_3300500030002()
	setupResource(a)
	startScript(b)
end
story_3300500030002()
