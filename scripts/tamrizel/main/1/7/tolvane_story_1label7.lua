local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_sup.png","chara/qk_04_f4_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('言い終わらないうちに、タムリゼルさんの両\n手が私の頬をむにっと挟んだ。');","KWA();","NAM('タムリゼル');","MES('口答えは、あとでまとめて伺います。よろし\nいですね？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(頬が、むにってなってる……！\u3000これじゃ\n何も言えない)');","KWA();","IFA('1','1','1');","IFN('抗議する','じっと見つめ返す','素直にうなずく');","IFT('label8','label10','label12');","IFS();","EEN('NULL');"] ]]
function story_1100010007()
	setupResource(a)
	startScript(b)
end
story_1100010007()
