local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_03e_sup.png","chara/qk_03_f6_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('立ち話も何だし、続きは僕の部屋にしよう。\n畳のほうがくつろげるよ。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんはそう言って、私の顔をの\nぞき込んだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(僕の部屋って……おばあちゃんの和室のこ\nとだよね)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(二人きりで部屋に、なんて……どうしよう)');","KWA();","IFA('1','1','1');","IFN('ここで話したい','わかりました','居間で話すのはだめですか');","IFT('label6','label12','label15');","IFS();","EEN('NULL');"] ]]
function story_1100010003()
	setupResource(a)
	startScript(b)
end
story_1100010003()
