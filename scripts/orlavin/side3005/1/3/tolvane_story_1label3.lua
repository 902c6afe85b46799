local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('手が冷たそうだ。$FIRSTNAMEの分の夕餉、温め\n直してあるよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(頼むなら、今かもしれない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、作り方を聞いたりしたら、渡す相手\nに気づかれちゃうかな)');","KWA();","NAM('オルラヴィン');","MES('どうしたんだい？\u3000玄関で立ち止まって。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ、いえ……。');","KWA();","EEN('label4');"] ]]
function story_3300500010003()
	setupResource(a)
	startScript(b)
end
story_3300500010003()
