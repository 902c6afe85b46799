local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_04e_sup.png","chara/qk_04_f4_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('お静かに。役人の目が、まだこの辺りに残っ\nております。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん……どうして、ここに。');","KWA();","NAM('$OWNER');","NAR('家と家の隙間の暗がりで、私はタムリゼルさ\nんの腕の中に閉じ込められていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(背中に回った腕が、少しも緩まない)');","KWA();","NAM('タムリゼル');","MES('……家でお待ちなさいと、申し上げたはずで\nすが。');","KWA();","NAM('$OWNER');","NAR('耳元で落とされた声は低く、ひどく静かだっ\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(怒ってる……よね。でも、どうしよう)');","KWA();","IFA('1','1','1');","IFN('声をかける','黙って身を預ける','腕の中から身を引く');","IFT('label2','label4','label5');","IFS();","EEN('NULL');"] ]]
function story_1100030006()
	setupResource(a)
	startScript(b)
end
story_1100030006()
