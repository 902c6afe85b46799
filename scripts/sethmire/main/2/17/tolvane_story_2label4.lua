local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t4.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('ごめん、待たせたね。見失っちゃった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さん！\u3000その手、どうしたんですか！？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(手の甲に、血がにじんでる……)');","KWA();","NAM('$OWNER');","NAR('街灯の光の下で見ると、擦り傷は思ったより\n深そうだった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('早く手当てしないと。');","KWA();","EEN('label5');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()
