local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_03e_sup.png","chara/qk_03_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('大丈夫かい、$FIRSTNAME。やっぱり危ないね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('す、すみません……。');","KWA();","NAM('$OWNER');","NAR('顔を上げると、オルラヴィンさんの穏やかな\n微笑みがすぐ目の前にあった。');","KWA();","NAM('$OWNER');","NAR('背中に回された腕は、まだ少しも緩む気配が\nない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(顔が熱い……！\u3000どうしよう……)');","KWA();","IFA('1','1','1');","IFN('ありがとうございます','慌てて腕を振りほどく','時間がないと告げる');","IFT('label6','label8','label10');","IFS();","EEN('NULL');"] ]]
function story_1100010008()
	setupResource(a)
	startScript(b)
end
story_1100010008()
