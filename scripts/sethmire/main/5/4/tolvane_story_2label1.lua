local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('ここは職場よ。私語なら、外でしてちょうだ\nい。部外者の方も、ご遠慮願えるかしら。');","KWA();","NAM('$OWNER');","NAR('編集長は立ち上がると、まっすぐセスマイア\nさんの前へ歩いてきた。');","KWA();","NAM('ゼンブロート');","MES('それとも、私にも何か用があるの？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(編集長とセスマイアさんが、向かい合って\nる……)');","KWA();","EEN('label2');"] ]]
function story_1100050004()
	setupResource(a)
	startScript(b)
end
story_1100050004()
