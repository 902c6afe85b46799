local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s004_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('前に、俺が追ってきた言い伝えには続きがあ\nる、と言ったよね。');","KWA();","NAM('榊');","MES('古い寺に残っていた縁起に、こう書かれてい\nたんだ。');","KWA();","NAM('榊');","MES('「嵐の夜に消えし家臣ら、四百年の後、一人\nの娘の家に降り立つ」。');","KWA();","NAM('榊');","MES('……その先は、破れていて読めなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('一人の、娘の家……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それって、まさか……。');","KWA();","EEN('label5');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
