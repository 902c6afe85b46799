local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('――その日の午後。編集部に入ると、みんな\nの視線がいっせいに集まった。');","KWA();","NAM('$OWNER');","NAR('昨日の騒ぎは、もう社内じゅうに知れ渡って\nいるらしい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(う……針のむしろって、こういうことかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(警備員さんを投げ飛ばした人の知り合い、\nだもんね……)');","KWA();","EEN('label2');"] ]]
function story_1100050011()
	setupResource(a)
	startScript(b)
end
story_1100050011()
