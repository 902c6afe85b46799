local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_03e_lg_m.png","chara/qk_03_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('まだ起きていたんだね。少し、休んだらどう\nかな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん……。いつからそこに？');","KWA();","NAM('オルラヴィン');","MES('ついさっきだよ。根を詰めすぎだね。夕餉も\nまだ食べていないんだろう？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ……そういえば、帰ってから何も。');","KWA();","EEN('label2');"] ]]
function story_1100020015()
	setupResource(a)
	startScript(b)
end
story_1100020015()
