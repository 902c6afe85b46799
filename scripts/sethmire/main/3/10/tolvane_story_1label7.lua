local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t3.jpg","chara/qk_03ca_up.png","chara/qk_03_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('それから、浮かない顔のわけも。帰ったら、\n聞かせてもらうからね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさんには、かないませんね。');","KWA();","NAM('オルラヴィン');","MES('花の顔色を見るのは得意なんだ。人の顔色も\nね。');","KWA();","EEN('NULL');"] ]]
function story_1100030010()
	setupResource(a)
	startScript(b)
end
story_1100030010()
