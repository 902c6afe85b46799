local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_02ba_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$OWNER');","NAR('玄関の前を通ると、派手な上着のセスマイア\nさんが靴をはいていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん、おはようございます。もう\nお出かけですか？');","KWA();","NAM('セスマイア');","MES('おう、おはよう、$FIRSTNAMEちゃん。悪いな、\n今朝は走りに誘ってやれなくてさ。');","KWA();","NAM('セスマイア');","MES('カルヴォルンの用で、早く出なきゃならねえ\nんだ。あいつはもう、とっくに出ちまった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんの、ご用事ですか？');","KWA();","EEN('label7');"] ]]
function story_1100040001()
	setupResource(a)
	startScript(b)
end
story_1100040001()
